#pragma once

#include <QLoggingCategory>

// Traces of the application shell: its pages' models and controllers.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
