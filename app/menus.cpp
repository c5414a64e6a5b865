#include "app/Umain.h"

void TMAIN::CreateMenus() {}
