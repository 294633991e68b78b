// The INI library's code, compiled into the browser build (the desktop links Debian's copy).
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

// The one kind of INI object the game uses, made here for every other file to link against.
template class CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>>;
