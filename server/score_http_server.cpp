#include "score_http_server.h"

#include "bounded_task_queue.h"

namespace score_server {
namespace {
constexpr const char* kProgram = "Kelvaro";

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.Status;
  res.set_content(reply.Body, reply.ContentType.c_str());
}

void NotFound(httplib::Response& res) {
  res.status = 404;
  res.set_content("Not found", "text/plain; charset=utf-8");
}
}  // namespace

ScoreHttpServer::ScoreHttpServer(ScoreService& service, HttpLimits limits) : service_(service) {
  http_.new_task_queue = [limits] {
    return new BoundedTaskQueue(limits.Threads, limits.MaxQueuedConnections);
  };
  http_.set_read_timeout(limits.ReadTimeout);
  http_.set_write_timeout(limits.WriteTimeout);
  http_.set_keep_alive_timeout(limits.KeepAliveTimeout.count());
  http_.set_keep_alive_max_count(limits.KeepAliveMaxRequests);
  http_.set_payload_max_length(limits.MaxBodyBytes);
  http_.set_tcp_nodelay(true);

  // The game only GETs; HEAD would otherwise reach the GET routes.
  http_.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.method == "GET") return httplib::Server::HandlerResponse::Unhandled;
    NotFound(res);
    return httplib::Server::HandlerResponse::Handled;
  });
  http_.Get(R"(/cgi/version\.pl)",
            [this](const httplib::Request& req, httplib::Response& res) { Route(req, res); });
  http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content("Error", "text/plain; charset=utf-8");
  });
  // Nothing about the failure reaches the client.
  http_.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("ERROR|internal", "text/plain; charset=utf-8");
      });
}

std::optional<uint16_t> ScoreHttpServer::Bind(const std::string& host, uint16_t port) {
  if (port == 0) {
    int bound = http_.bind_to_any_port(host);
    if (bound <= 0) return std::nullopt;
    return static_cast<uint16_t>(bound);
  }
  if (!http_.bind_to_port(host, port)) return std::nullopt;
  return port;
}

bool ScoreHttpServer::Serve() { return http_.listen_after_bind(); }

bool ScoreHttpServer::Running() const { return http_.is_running(); }

void ScoreHttpServer::Stop() { http_.stop(); }

void ScoreHttpServer::Route(const httplib::Request& req, httplib::Response& res) {
  if (req.get_param_value("prg") != kProgram) return NotFound(res);
  if (req.has_param("version")) return Send(res, service_.Version(req.remote_addr));
  if (req.has_param("hs")) return Send(res, service_.Submit(req.get_param_value("inf")));
  if (req.has_param("show") && req.get_param_value("type") == "0")
    return Send(res, service_.RecordsPage());
  NotFound(res);
}

}  // namespace score_server
