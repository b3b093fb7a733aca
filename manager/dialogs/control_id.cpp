// Object names that carry the numeric control ids.
#include "dialogs/control_id.h"

QString ControlName(int id) { return QStringLiteral("ctl%1").arg(id); }
