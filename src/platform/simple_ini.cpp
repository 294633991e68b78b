// The INI library's code, compiled into the game from Debian's header: the desktop's shared copy
// of it is built against ICU, which the game never uses and which cost its start-up time.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

// The one kind of INI object the game uses, made here for every other file to link against.
template class CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>>;
