-- wrk script: what the game sends for a new result, in pairs: a version check,
-- then a submission echoing the value the check handed out, encoded with the
-- build's alphabet and key. Prints its figures as "name value" lines.
--   wrk ... -s wrk_score_pairs.lua http://HOST:PORT -- ALPHABET KEY
-- With KELVARO_WRK_SERVERS="host:port host:port ..." in the environment, the
-- threads take turns among those servers (several servers on one database).
local report = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "wrk_report.lua")

local servers = {}
for host, port in (os.getenv("KELVARO_WRK_SERVERS") or ""):gmatch("([^%s:]+):(%d+)") do
  servers[#servers + 1] = { host, port }
end

function setup(thread)
  report.setup(thread)
  if #servers > 0 then
    local server = servers[(#report.threads - 1) % #servers + 1]
    thread.addr = wrk.lookup(server[1], server[2])[1]
  end
end

stored = 0
refused = 0
local alphabet, key
local echoes = {}
local next_score = 1

function init(args)
  alphabet, key = args[1], args[2]
  if not alphabet or #alphabet ~= 32 or not key or #key ~= 1 then
    error("usage: -- ALPHABET(32 symbols) KEY(1 character)")
  end
end

-- The payload padded with "0" to whole groups of five bytes; each group's 40
-- bits give eight symbols, most significant first.
local function encode(payload)
  while #payload % 5 ~= 0 do
    payload = payload .. "0"
  end
  local symbols = {}
  for i = 1, #payload, 5 do
    local value = 0
    for j = i, i + 4 do
      value = value * 256 + payload:byte(j)
    end
    local group = {}
    for k = 8, 1, -1 do
      local s = value % 32
      group[k] = alphabet:sub(s + 1, s + 1)
      value = (value - s) / 32
    end
    symbols[#symbols + 1] = table.concat(group)
  end
  return table.concat(symbols)
end

function request()
  local echo = table.remove(echoes)
  if not echo then
    return wrk.format("GET", "/cgi/version.pl?version&prg=Kelvaro")
  end
  -- Name "А" (Windows-1251 capital), no country.
  local payload = "type=0|name=\192|score=" .. next_score .. "|key=" .. key .. "|p=" .. echo .. "|add=|z="
  next_score = next_score + 1
  return wrk.format("GET", "/cgi/version.pl?hs&prg=Kelvaro&inf=" .. encode(payload))
end

function response(status, headers, body)
  local echo = body:match("^OK|Kelvaro|1|%d+|([^|]+)|$")
  if echo then
    table.insert(echoes, echo)
  elseif status == 200 and body == "OK" then
    stored = stored + 1
  else
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  report.done(summary, latency, "stored", "pairs_per_s")
end
