/*
 * The static is built on first use, so registration can run before main.
 */
#include "state/record_duties.h"

RecordDuties& recordDuties() {
    static RecordDuties duties;
    return duties;
}
