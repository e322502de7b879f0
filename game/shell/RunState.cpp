#include "game/shell/RunState.h"

int GameLevel_Index;
int enterHelp;
int g_LevelShopMlong;
int g_LevelShopCanvas;
int g_onlyGodTx;
int Full_DeadNpc;
int Full_Score;

unsigned char g_creatTostData;
std::string g_sTostStr;
int g_nTostID;

void resetRunState() {
    GameLevel_Index = 0;
    enterHelp = 0;
    g_LevelShopMlong = 0;
    g_LevelShopCanvas = 0;
    g_onlyGodTx = 0;
    Full_DeadNpc = 0;
    Full_Score = 0;
    g_creatTostData = 0;
    g_sTostStr.clear();
    g_nTostID = 0;
}
