// What the C++ library's templates call where they would throw. Without
// exceptions each is the end of the program: a size past what memory can
// hold as out of memory, any other as the fault it is. They take the place
// of the library's own, which would call the C runtime's abort.
#include <bits/functexcept.h>

#include "app/program_end_win32.h"
#include "texts/literals.h"

namespace std {

void __throw_bad_alloc() { app::EndAtOnce(texts::kOutOfMemory); }
void __throw_bad_array_new_length() { app::EndAtOnce(texts::kOutOfMemory); }
void __throw_length_error(const char*) { app::EndAtOnce(texts::kOutOfMemory); }
void __throw_logic_error(const char*) { app::EndAtOnce(texts::kProgramFault); }
void __throw_out_of_range_fmt(const char*, ...) { app::EndAtOnce(texts::kProgramFault); }
void __throw_bad_function_call() { app::EndAtOnce(texts::kProgramFault); }

}  // namespace std
