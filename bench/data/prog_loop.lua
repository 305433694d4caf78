-- The loop of prog_loop.txt in Lua 5.4: the same passes, sums and text
-- ("甲" is three bytes in UTF-8, so five of them are the last 15 bytes).
local total = 0
local word = ''
for i = 1, 1000000 do
  total = total + (i % 7) * 3 - 1
  word = string.sub(word .. '甲', -15)
end
io.write(string.format('%d %s\n', total, word))
