#ifndef ZYLSERIALISERTYPES_H
#define ZYLSERIALISERTYPES_H

// Registers the project-file record types with Qt's meta-type system and
// their stream operators. Called once by main before the backup starts.
void zylRegisterSerialiserTypes();

#endif
