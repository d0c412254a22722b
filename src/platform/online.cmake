# The score submission's HTTP client on libcurl.
target_sources(kelvaro_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/curl_http_client.cpp
)
find_package(CURL REQUIRED)
target_link_libraries(kelvaro_platform PUBLIC CURL::libcurl)
