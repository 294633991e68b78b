#include "progress/notification_requests.h"

// The banners themselves come with the achievements; until they do, a request shows nothing.
int createAchievementAlarm(int, int) {
    return 0;
}
int createWarningtAlarm(int) {
    return 0;
}
