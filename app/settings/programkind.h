#pragma once

// Which of the two programs a setting, a schedule or a send belongs to: the
// normal program or the special (on-duty) program. One declaration for the
// programs, the schedules, the brightness and the link, kept at the bottom
// layer so that none of them has to include another for it.
enum class ProgramKind { Normal, Special };
