// The menu's and the links' handlers: each forwards to one operation.

#include "MainForm.h"

namespace keyloom {

void TForm1::UsingKeyloom1Click() {
    ShowHelp();
}

void TForm1::KeyloomontheWeb1Click() {
    OpenProductPage();
}

void TForm1::BrimvaleontheWeb1Click() {
    OpenMakerPage();
}

void TForm1::About1Click() {
    ShowAbout();
}

void TForm1::HotLabel1Click() {
    ShowHelp();
}

void TForm1::HotLabel3Click() {
    OpenProductPage();
}

void TForm1::HotLabel4Click() {
    OpenSupportPage();
}

void TForm1::HotLabel5Click() {
    ShowAbout();
}

void TForm1::HotLabelAbout3Click() {
    OpenProductPage();
}

void TForm1::HotLabel9Click() {
    OpenSupportPage();
}

void TForm1::HotLabel15Click() {
    ShowGeneral();
}

}  // namespace keyloom
