-- wrk script: the game's version check, over and over. Prints its figures as
-- "name value" lines once the run is over.
--   wrk ... -s wrk_version_check.lua http://HOST:PORT
wrk.path = "/cgi/version.pl?version&prg=Kelvaro"

local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

answered = 0
refused = 0

function response(status, headers, body)
  if status == 200 and body:match("^OK|Kelvaro|") then
    answered = answered + 1
  else
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local good, bad = 0, 0
  for _, thread in ipairs(threads) do
    good = good + thread:get("answered")
    bad = bad + thread:get("refused")
  end
  local seconds = summary.duration / 1e6
  io.write(string.format("requests_per_s %.1f\n", summary.requests / seconds))
  io.write(string.format("p99_ms %.2f\n", latency:percentile(99) / 1000))
  io.write(string.format("answered %d\nrefused %d\n", good, bad))
  io.write(string.format("socket_errors %d\n", summary.errors.connect + summary.errors.read +
                         summary.errors.write + summary.errors.timeout))
end
