#include "http_front.h"

#include <utility>

namespace score_server {
namespace {
constexpr uint64_t kListenerKey = EventPoller::kWakeKey - 1;
constexpr std::size_t kReadChunk = 4096;
// How often deadlines are checked: their precision.
constexpr std::chrono::milliseconds kSweep{100};
// Out of descriptors: accepting again after a pause beats spinning.
constexpr std::chrono::milliseconds kAcceptPause{100};
// How long a closing connection waits for the client to close its side.
constexpr std::chrono::milliseconds kLinger{2000};
constexpr std::size_t kMostDropped = 64 * 1024;
}  // namespace

HttpFront::HttpFront(HttpHandler handler, HttpLimits limits)
    : handler_(std::move(handler)), limits_(limits) {}

std::optional<uint16_t> HttpFront::Bind(const std::string& host, uint16_t port) {
  if (!poller_) return std::nullopt;
  std::optional<Listener> listener = ListenTcp(host, port);
  if (!listener || !poller_.Watch(listener->Socket, kListenerKey, Interest::Read)) return std::nullopt;
  listener_ = std::move(listener->Socket);
  listening_ = true;
  return listener->Port;
}

void HttpFront::Stop() {
  stopRequested_.store(true);
  poller_.Wake();
}

bool HttpFront::Serve() {
  if (!listener_) return false;
  workers_.emplace(limits_.Threads);
  running_.store(true);
  nextSweep_ = Clock::now() + kSweep;
  for (;;) {
    if (stopRequested_.load()) BeginStopping();
    if (stopping_ && connections_.empty()) break;
    for (const PollEvent& event : poller_.Wait(kSweep)) {
      if (event.Key == EventPoller::kWakeKey) continue;
      if (event.Key == kListenerKey) {
        AcceptWaiting();
        continue;
      }
      auto found = connections_.find(event.Key);
      if (found == connections_.end()) continue;
      Connection& c = found->second;
      if (c.Now == Phase::Reading && event.Readable) {
        OnReadable(event.Key, c);
      } else if (c.Now == Phase::Sending && event.Writable) {
        Flush(event.Key, c);
      } else if (c.Now == Phase::Closing && event.Readable) {
        c.In.clear();
        if (ReceiveSome(c.Socket, c.In, kReadChunk) == IoResult::Closed) Close(event.Key);
      }
    }
    TakeAnswers();
    if (Clock::now() >= nextSweep_) ExpireDeadlines();
  }
  // Every request read has been answered; the workers end.
  workers_.reset();
  running_.store(false);
  return true;
}

void HttpFront::BeginStopping() {
  if (!stopping_) {
    stopping_ = true;
    if (listening_) poller_.Forget(listener_);
    listening_ = false;
    listener_.Close();
  }
  // A request not yet whole is not in flight: its client hears nothing more.
  std::vector<uint64_t> waiting;
  for (auto& [id, c] : connections_)
    if (c.Now == Phase::Reading) waiting.push_back(id);
  for (uint64_t id : waiting) Close(id);
}

void HttpFront::AcceptWaiting() {
  for (;;) {
    bool failed = false;
    std::optional<AcceptedClient> client = AcceptClient(listener_, failed);
    if (!client) {
      if (failed) {
        poller_.Forget(listener_);
        listening_ = false;
        acceptPausedUntil_ = Clock::now() + kAcceptPause;
      }
      return;
    }
    std::size_t& fromAddress = perAddress_[client->Address];
    if (connections_.size() >= limits_.MaxConnections || fromAddress >= limits_.MaxConnectionsPerAddress) {
      if (fromAddress == 0) perAddress_.erase(client->Address);
      Refuse(std::move(client->Socket));
      continue;
    }
    ++fromAddress;
    uint64_t id = nextId_++;
    Connection& c = connections_[id];
    c.Socket = std::move(client->Socket);
    c.Address = std::move(client->Address);
    c.Deadline = Clock::now() + limits_.IdleTimeout;
    SetInterest(id, c, Interest::Read);
  }
}

void HttpFront::Refuse(FileHandle socket) {
  // One try: a client too slow to take even this is simply dropped. What it
  // sent already is read first, so closing sends FIN behind the answer, not a reset.
  std::string busy = FormatHttpResponse(ErrorResponse(503), false);
  SendSome(socket, busy);
  StopSending(socket);
  std::string dropped;
  while (dropped.size() < kMostDropped && ReceiveSome(socket, dropped, kReadChunk) == IoResult::Done) {
  }
}

void HttpFront::OnReadable(uint64_t id, Connection& c) {
  IoResult result = ReceiveSome(c.Socket, c.In, kReadChunk);
  if (result == IoResult::WouldBlock) return;
  if (result == IoResult::Closed) c.PeerDone = true;
  if (c.Idle && !c.In.empty()) {
    c.Idle = false;
    c.Deadline = Clock::now() + limits_.RequestTimeout;
  }
  StartNextRequest(id, c);
}

void HttpFront::StartNextRequest(uint64_t id, Connection& c) {
  HttpRead read = ReadHttpRequest(c.In, limits_.Request);
  switch (read.State) {
    case HttpReadState::NeedMore:
      if (c.PeerDone) Close(id);
      return;
    case HttpReadState::Refused:
      return SendAndClose(id, c, ErrorResponse(read.Status));
    case HttpReadState::Complete:
      c.In.erase(0, read.Used);
      return Dispatch(id, c, std::move(read.Request));
  }
}

void HttpFront::Dispatch(uint64_t id, Connection& c, HttpRequest request) {
  c.Now = Phase::Answering;
  ++c.Served;
  c.KeepAlive = request.KeepAlive && !c.PeerDone && c.Served < limits_.KeepAliveMaxRequests;
  // While a worker answers, the connection is not watched: no deadline ends it
  // and nothing more is read from it.
  SetInterest(id, c, Interest::None);
  request.ClientAddress = c.Address;
  // The worker reads only the socket of a connection the front leaves alone
  // until the answer comes back; map nodes keep their address.
  const FileHandle* socket = &c.Socket;
  workers_->Post([this, id, socket, keepAlive = c.KeepAlive, request = std::move(request)] {
    HttpResponse response;
    try {
      response = handler_(request);
    } catch (...) {
      // Nothing about the failure reaches the client.
      response = {500, "ERROR|internal"};
    }
    Answer answer{id, {}, keepAlive && !stopRequested_.load()};
    answer.Unsent = FormatHttpResponse(response, answer.KeepAlive, request.Method != "HEAD");
    if (SendSome(*socket, answer.Unsent) == IoResult::Closed) answer.KeepAlive = false;
    bool wake;
    {
      std::lock_guard guard(answersLock_);
      wake = answers_.empty();  // otherwise the front is already woken for the others
      answers_.push_back(std::move(answer));
    }
    if (wake) poller_.Wake();
  });
}

void HttpFront::TakeAnswers() {
  std::vector<Answer> ready;
  {
    std::lock_guard guard(answersLock_);
    ready.swap(answers_);
  }
  for (Answer& answer : ready) {
    auto found = connections_.find(answer.Id);
    if (found == connections_.end()) continue;
    Connection& c = found->second;
    c.KeepAlive = answer.KeepAlive && !stopping_;
    c.Out = std::move(answer.Unsent);
    c.Now = Phase::Sending;
    c.Deadline = Clock::now() + limits_.WriteTimeout;
    Flush(answer.Id, c);
  }
}

void HttpFront::SendAndClose(uint64_t id, Connection& c, const HttpResponse& response) {
  c.KeepAlive = false;
  c.Out = FormatHttpResponse(response, false);
  c.Now = Phase::Sending;
  c.Deadline = Clock::now() + limits_.WriteTimeout;
  Flush(id, c);
}

void HttpFront::Flush(uint64_t id, Connection& c) {
  IoResult result = IoResult::Done;
  while (!c.Out.empty() && result == IoResult::Done) result = SendSome(c.Socket, c.Out);
  if (result == IoResult::Closed) return Close(id);
  if (!c.Out.empty()) return SetInterest(id, c, Interest::Write);
  if (!c.KeepAlive || stopping_) return Linger(id, c);
  c.Now = Phase::Reading;
  c.Idle = c.In.empty();
  c.Deadline = Clock::now() + (c.Idle ? limits_.IdleTimeout : limits_.RequestTimeout);
  SetInterest(id, c, Interest::Read);
  // A request sent right behind the last one may already be here whole.
  if (!c.Idle) StartNextRequest(id, c);
}

void HttpFront::Linger(uint64_t id, Connection& c) {
  StopSending(c.Socket);
  c.In.clear();
  c.Now = Phase::Closing;
  c.Deadline = Clock::now() + kLinger;
  SetInterest(id, c, Interest::Read);
}

void HttpFront::ExpireDeadlines() {
  Clock::time_point now = Clock::now();
  nextSweep_ = now + kSweep;
  if (acceptPausedUntil_ && now >= *acceptPausedUntil_ && !stopping_) {
    acceptPausedUntil_.reset();
    listening_ = poller_.Watch(listener_, kListenerKey, Interest::Read);
  }
  std::vector<uint64_t> expired;
  for (auto& [id, c] : connections_)
    if (c.Now != Phase::Answering && c.Deadline <= now) expired.push_back(id);
  for (uint64_t id : expired) {
    Connection& c = connections_.at(id);
    if (c.Now == Phase::Reading && !c.Idle) {
      // One try at telling a client whose request came too slowly.
      std::string late = FormatHttpResponse(ErrorResponse(408), false);
      SendSome(c.Socket, late);
    }
    Close(id);
  }
}

void HttpFront::SetInterest(uint64_t id, Connection& c, Interest interest) {
  if (interest == Interest::None) {
    if (c.Watched) poller_.Forget(c.Socket);
    c.Watched = false;
  } else if (c.Watched) {
    poller_.Change(c.Socket, id, interest);
  } else {
    c.Watched = poller_.Watch(c.Socket, id, interest);
  }
}

void HttpFront::Close(uint64_t id) {
  auto found = connections_.find(id);
  if (found == connections_.end()) return;
  SetInterest(id, found->second, Interest::None);
  auto address = perAddress_.find(found->second.Address);
  if (address != perAddress_.end() && --address->second == 0) perAddress_.erase(address);
  connections_.erase(found);
}

}  // namespace score_server
