// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "controls/application.h"

using namespace Qt::StringLiterals;

int main(int argc, char **argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.SetTitle(u"Крестики-нолики"_s);
    Application.CreateForm(Form1);
    return Application.Run();
}
