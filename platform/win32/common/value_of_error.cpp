// The Windows program has no standard error to write to: asking a failed
// step for its value ends it as every other fault inside it does.
#include "platform/error.h"
#include "platform/win32/common/program_end.h"
#include "texts/literals.h"

namespace platform {

void EndOnValueOfError(const Error&) { win32::EndAtOnce(texts::kProgramFault); }

}  // namespace platform
