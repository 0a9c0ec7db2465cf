#pragma once

// Which of the two programs a setting, a schedule or a send belongs to: the
// normal program or the special (on-duty) program. One declaration for the
// schedules, the brightness and the link.
enum class ProgramKind { Normal, Special };
