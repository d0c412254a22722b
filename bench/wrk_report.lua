-- What the wrk scripts share: the list of threads, and the figures printed
-- once the run is over, as "name value" lines. Each script counts its good
-- answers in a global it names and the others in the global `refused`.
local report = { threads = {} }

function report.setup(thread)
  table.insert(report.threads, thread)
end

-- `good`: the name of the good answers' counter; `per_second`, when given,
-- also prints the good answers per second under that name.
function report.done(summary, latency, good, per_second)
  local good_count, bad = 0, 0
  for _, thread in ipairs(report.threads) do
    good_count = good_count + thread:get(good)
    bad = bad + thread:get("refused")
  end
  local seconds = summary.duration / 1e6
  io.write(string.format("requests_per_s %.1f\n", summary.requests / seconds))
  if per_second then
    io.write(string.format("%s %.1f\n", per_second, good_count / seconds))
  end
  io.write(string.format("p99_ms %.2f\n", latency:percentile(99) / 1000))
  io.write(string.format("%s %d\nrefused %d\n", good, good_count, bad))
  io.write(string.format("socket_errors %d\n", summary.errors.connect + summary.errors.read +
                         summary.errors.write + summary.errors.timeout))
end

return report
