/*
 * Commits a saved file only once flush() has succeeded.
 */
#include "ZylSaveFile.h"

bool ZylSaveFile::commit()
{
    return flush() && QSaveFile::commit();
}
