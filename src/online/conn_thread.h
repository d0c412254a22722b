#pragma once
// The score submission on a worker thread: the version check, the payload and
// the submission request. The worker touches nothing of the game; the frame
// loop collects the outcome with TakeOutcome and changes state itself.
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "online/http_client.h"
#include "online/score_server_settings.h"
#include "online/score_submission.h"

class TConnThrd {
 public:
  explicit TConnThrd(HttpClient& http,
                     TScoreServerSettings settings = TScoreServerSettings::ForGame());
  // Waits for a submission still in flight; each request ends within its time-out.
  ~TConnThrd();
  TConnThrd(const TConnThrd&) = delete;
  TConnThrd& operator=(const TConnThrd&) = delete;

  // Runs the whole sequence again from the version check. Ignored while a
  // submission is still running (the waiting dialog takes no answers).
  void Start(const TSubmission& s);
  // The outcome, once, after the worker has ended; nullopt before that.
  std::optional<TSubmitOutcome> TakeOutcome();
  bool Busy() const;

 private:
  TSubmitOutcome Execute(const TSubmission& s);
  void JoinWorker();

  HttpClient& http_;
  const TScoreServerSettings settings_;
  std::atomic<bool> running_{false};
  std::mutex outcomeLock_;
  std::optional<TSubmitOutcome> outcome_;
  std::thread worker_;
};
