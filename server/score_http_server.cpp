/*
 * Adapts ScoreService to HTTP: the HttpFront built in the constructor calls Route for each
 * request, and Route picks one service call from the path and query and copies its Reply into an
 * HttpResponse.
 */
#include "score_http_server.h"

namespace score_server {
namespace {
constexpr const char* kProgram = "Kelvaro";
constexpr const char* kScript = "/cgi/version.pl";

HttpResponse Send(const Reply& reply) { return {reply.Status, reply.Body, reply.ContentType}; }

HttpResponse NotFound() { return {404, "Not found"}; }
}  // namespace

// service_ is declared before front_, so it is already set when the routing callback is created.
ScoreHttpServer::ScoreHttpServer(ScoreService& service, HttpLimits limits)
    : service_(service), front_([this](const HttpRequest& request) { return Route(request); }, limits) {}

std::optional<uint16_t> ScoreHttpServer::Bind(const std::string& host, uint16_t port) {
  return front_.Bind(host, port);
}

bool ScoreHttpServer::Serve() { return front_.Serve(); }

bool ScoreHttpServer::Running() const { return front_.Running(); }

void ScoreHttpServer::Stop() { front_.Stop(); }

HttpResponse ScoreHttpServer::Route(const HttpRequest& request) {
  // The game only GETs; a HEAD gets the 404's headers.
  if (request.Method != "GET" || request.Path != kScript) return NotFound();
  // The parameter checks run in this order, so a query carrying both version and hs is answered as
  // a version check.
  if (request.Param("prg") != kProgram) return NotFound();
  if (request.HasParam("version")) return Send(service_.Version(request.ClientAddress));
  if (request.HasParam("hs")) return Send(service_.Submit(request.Param("inf")));
  if (request.HasParam("show") && request.Param("type") == "0") return Send(service_.RecordsPage());
  return NotFound();
}

}  // namespace score_server
