/*
 * Logs screens being shown or hidden; fields are built only while the log is open, and
 * ordered_json keeps name before active.
 */
#include "ui/ScreenEvents.h"

#include "engine/scene/SceneObject.h"
#include "engine/services/EventLog.h"

void LogScreenActivation(const engine::Component& screen, bool active) {
    if (!engine::EventLog::IsOpen()) return;
    nlohmann::ordered_json fields;
    fields["name"] = screen.object().name();
    fields["active"] = active;
    engine::EventLog::Write("screen", fields);
}
