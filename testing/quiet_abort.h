// Test-only: a program that ends through abort on purpose must never wait on a window.
#pragma once

#if defined(_MSC_VER)
#include <crtdbg.h>

#include <cstdlib>
#endif

namespace test_support {

// With MSVC's run time, abort shows a message (in a window, with a Debug run time) and hands the
// process to Windows Error Reporting, and a failed check of a Debug run time opens a dialog. This
// turns all of them off, so that abort ends the process with exit code 3 and writes nothing, and a
// failed check is written to standard error. Other run times neither ask nor wait: nothing to do.
inline void end_quietly_on_abort() {
#if defined(_MSC_VER)
  _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
  static_cast<void>(_CrtSetReportMode(_CRT_ASSERT, _CRTDBG_MODE_FILE));
  static_cast<void>(_CrtSetReportFile(_CRT_ASSERT, _CRTDBG_FILE_STDERR));
#endif
}

}  // namespace test_support
