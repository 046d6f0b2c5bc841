#pragma once

namespace collect {

// The fixed loop that the clock rating times: 20,000,000 iterations of
// push ax; mov ax,0FFFAh; pop ax; inc [counter]; cmp [counter],20000001; jne.
// The rating's constant 117440 is tied to exactly this work.
void RunBusyLoop();

}  // namespace collect
