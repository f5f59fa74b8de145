#pragma once

// Makes every QML-facing class known under its "com.zyl." URI, version 1.0:
// eight singletons and thirty creatable types. Called once, before the first
// QML engine exists.
void zylRegisterQmlTypes();
