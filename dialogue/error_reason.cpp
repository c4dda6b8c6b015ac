/*
 * Turns a saved errno value into the reason that a message can quote. The switch gives fixed texts
 * for the listed codes, some of which share one, as EACCES and EPERM do; other codes fall through
 * to strerror.
 */
#include "error_reason.h"

#include <cerrno>
#include <cstring>

std::string error_reason(int error_number)
{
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
        default:
            // The returned string holds its own copy, so a later strerror call that reuses the
            // library's buffer cannot change it.
            return std::strerror(error_number);  // NOLINT(concurrency-mt-unsafe): one thread
    }
}
