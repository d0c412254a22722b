-- wrk script: the game's version check, over and over. Prints its figures as
-- "name value" lines once the run is over.
--   wrk ... -s wrk_version_check.lua http://HOST:PORT
wrk.path = "/cgi/version.pl?version&prg=Kelvaro"

local report = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "wrk_report.lua")
setup = report.setup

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
  report.done(summary, latency, "answered")
end
