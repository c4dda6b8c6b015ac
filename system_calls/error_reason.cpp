#include "error_reason.h"

#include <cerrno>

std::string error_reason(int error_number)
{
    if (error_number < 0) {
        return "der Kanal war nicht bereit, und das Warten darauf schlug fehl (" +
               error_reason(-error_number) + ")";
    }
    switch (error_number) {
        case ENOSPC:
            return "kein Speicherplatz mehr auf dem Datentraeger";
        case EFBIG:
            return "die Datei wuerde zu gross";
        case EBADF:
            return "der Kanal ist geschlossen oder ungueltig";
        case EPIPE:
            return "der Empfaenger hat die Verbindung geschlossen";
        case EIO:
            return "Ein-/Ausgabefehler des Geraets";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EISDIR:
            return "das ist ein Verzeichnis";
        case EROFS:
            return "das Dateisystem ist nur lesbar";
        case ENXIO:
        case ENODEV:
            return "das Geraet ist nicht vorhanden";
        case EINVAL:
            return "der Kanal kann so nicht benutzt werden";
        case EAGAIN:
            return "der Kanal ist nicht blockierend und gerade nicht bereit";
        case EMSGSIZE:
            return "die Nachricht ist fuer den Kanal zu lang";
#ifdef EDQUOT  // not in every C library's <cerrno> (MinGW-w64's lacks it)
        case EDQUOT:
            return "das Speicherkontingent des Benutzers ist erschoepft";
#endif
        case ECONNRESET:
            return "die Verbindung wurde von der Gegenseite zurueckgesetzt";
        case ENOMEM:
            return "nicht genug Arbeitsspeicher";
        case EINTR:
            return "durch ein Signal unterbrochen";
        case ENOSYS:
            return "das System bietet diesen Aufruf nicht an";
        default:
            // The system's own text would be English, or in the language of a locale the
            // program does not set; the number at least can be looked up.
            return "Systemfehler Nummer " + std::to_string(error_number);
    }
}
