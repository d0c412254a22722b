#include "online/conn_thread.h"

#include <utility>

#include "online/score_payload.h"
#include "online/version_reply.h"

TConnThrd::TConnThrd(HttpClient& http, TScoreServerSettings settings)
    : http_(http), settings_(std::move(settings)) {}

TConnThrd::~TConnThrd() { JoinWorker(); }

void TConnThrd::Start(const TSubmission& s) {
  if (running_.load()) return;
  JoinWorker();
  {
    std::lock_guard lock(outcomeLock_);
    outcome_.reset();
  }
  running_.store(true);
  worker_ = std::thread([this, s] {
    TSubmitOutcome outcome = TSubmitOutcome::Failed;
    try {
      outcome = Execute(s);
    } catch (...) {
      // A request that throws counts as no connection: the retry question follows.
    }
    {
      std::lock_guard lock(outcomeLock_);
      outcome_ = outcome;
    }
    running_.store(false);
  });
}

std::optional<TSubmitOutcome> TConnThrd::TakeOutcome() {
  if (running_.load()) return std::nullopt;
  std::optional<TSubmitOutcome> taken;
  {
    std::lock_guard lock(outcomeLock_);
    taken = std::exchange(outcome_, std::nullopt);
  }
  // The worker has stored its outcome and is returning: this join is immediate.
  if (taken) JoinWorker();
  return taken;
}

bool TConnThrd::Busy() const { return running_.load(); }

TSubmitOutcome TConnThrd::Execute(const TSubmission& s) {
  std::optional<std::string> reply = http_.Get(VersionUrl(settings_.BaseUrl));
  if (!reply || !VersionAccepted(*reply)) return TSubmitOutcome::Failed;

  std::string payload = BuildPayload(s, EchoValue(*reply), settings_.Key);
  // The submission's own result is not reported: the record is kept locally anyway.
  (void)http_.Get(SubmissionUrl(settings_.BaseUrl, EncodePayload(payload, settings_.Alphabet)));
  return TSubmitOutcome::BackToMenu;
}

void TConnThrd::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}
