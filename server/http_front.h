#pragma once
// The server's HTTP/1.1 front. One thread watches every connection and reads
// until a whole request has arrived, then a worker answers it; the answer is
// written back without a worker waiting on the client. So a slow or silent
// client holds a connection slot, never a worker, and only until its deadline.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "event_poller.h"
#include "http_request.h"
#include "http_response.h"
#include "tcp_socket.h"
#include "worker_pool.h"

namespace score_server {

struct HttpLimits {
  std::size_t Threads = 16;
  std::size_t MaxConnections = 768;
  // One address cannot take the slots of everyone else.
  std::size_t MaxConnectionsPerAddress = 32;
  // From a request's first byte to its last: a deadline, however the bytes trickle.
  std::chrono::milliseconds RequestTimeout{5000};
  // A connection with no request begun: a new one, or one kept alive after an answer.
  std::chrono::milliseconds IdleTimeout{2000};
  // To take a whole answer.
  std::chrono::milliseconds WriteTimeout{5000};
  std::size_t KeepAliveMaxRequests = 100;
  HttpRequestLimits Request;
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

class HttpFront {
 public:
  HttpFront(HttpHandler handler, HttpLimits limits);
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // The bound port (port 0 picks a free one), or nullopt when the address is unusable.
  std::optional<uint16_t> Bind(const std::string& host, uint16_t port);
  // Serves until Stop; false when it could not serve at all.
  bool Serve();
  bool Running() const { return running_.load(); }
  // From any thread: stop taking connections, finish the requests already
  // read and send their answers; then Serve returns.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  // Closing: the last answer is sent; what the client still sends is read and
  // dropped until it closes too, so its unread bytes cannot reset the
  // connection before it has read that answer.
  enum class Phase { Reading, Answering, Sending, Closing };
  struct Connection {
    FileHandle Socket;
    std::string Address;
    std::string In;   // received and not yet answered
    std::string Out;  // answer still to send
    Phase Now = Phase::Reading;
    bool Idle = true;  // no byte of a request yet
    bool Watched = false;
    bool PeerDone = false;  // the client will send nothing more
    bool KeepAlive = true;
    std::size_t Served = 0;
    Clock::time_point Deadline;
  };
  // A worker sends its answer itself, straight away; what the socket could
  // not take at once comes back to the front with the connection.
  struct Answer {
    uint64_t Id;
    std::string Unsent;
    bool KeepAlive;
  };

  void AcceptWaiting();
  void Refuse(FileHandle socket);
  void OnReadable(uint64_t id, Connection& c);
  void StartNextRequest(uint64_t id, Connection& c);
  void Dispatch(uint64_t id, Connection& c, HttpRequest request);
  void TakeAnswers();
  void Flush(uint64_t id, Connection& c);
  void SendAndClose(uint64_t id, Connection& c, const HttpResponse& response);
  void Linger(uint64_t id, Connection& c);
  void ExpireDeadlines();
  void BeginStopping();
  void SetInterest(uint64_t id, Connection& c, Interest interest);
  void Close(uint64_t id);

  HttpHandler handler_;
  const HttpLimits limits_;
  EventPoller poller_;
  FileHandle listener_;
  bool listening_ = false;
  std::optional<Clock::time_point> acceptPausedUntil_;
  std::unordered_map<uint64_t, Connection> connections_;
  std::unordered_map<std::string, std::size_t> perAddress_;
  uint64_t nextId_ = 0;
  Clock::time_point nextSweep_;

  std::optional<WorkerPool> workers_;
  std::mutex answersLock_;
  std::vector<Answer> answers_;

  std::atomic<bool> running_{false};
  std::atomic<bool> stopRequested_{false};
  bool stopping_ = false;
};

}  // namespace score_server
