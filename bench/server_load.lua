-- wrk script of bench/server_load.sh: every request POSTs the same score
-- submission (GLOUTO_BODY); each thread appends "status body" of every
-- answer to GLOUTO_ANSWERS.<thread number>.
local f = assert(io.open(os.getenv("GLOUTO_BODY"), "rb"))
wrk.method = "POST"
wrk.body = f:read("*a")
f:close()
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"

local threads = 0
function setup(thread)
  threads = threads + 1
  thread:set("number", threads)
end

function init(args)
  answers = assert(io.open(os.getenv("GLOUTO_ANSWERS") .. "." .. number, "w"))
  answers:setvbuf("line")
end

function response(status, headers, body)
  answers:write(status, " ", body, "\n")
end
