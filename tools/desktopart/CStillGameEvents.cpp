#include "tools/desktopart/CStillGameEvents.h"

void CStillGameEvents::RestartMusic() {}

void CStillGameEvents::CheckGameOver() {}
