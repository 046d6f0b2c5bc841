// What the C++ library's templates call where they would throw. Without
// exceptions each is the end of the program: a size past what memory can
// hold as out of memory, any other as the fault it is. They take the place
// of the library's own, which would call the C runtime's abort.
#include <bits/functexcept.h>

#include "platform/win32/common/program_end.h"
#include "texts/literals.h"

namespace std {

void __throw_bad_alloc() { platform::win32::EndAtOnce(texts::kOutOfMemory); }
void __throw_bad_array_new_length() { platform::win32::EndAtOnce(texts::kOutOfMemory); }
void __throw_length_error(const char*) { platform::win32::EndAtOnce(texts::kOutOfMemory); }
void __throw_logic_error(const char*) { platform::win32::EndAtOnce(texts::kProgramFault); }
void __throw_out_of_range_fmt(const char*, ...) { platform::win32::EndAtOnce(texts::kProgramFault); }
void __throw_bad_function_call() { platform::win32::EndAtOnce(texts::kProgramFault); }

}  // namespace std
