// The screen-helper tests' world: the picker tables of a scratch schema and
// the two stores of remembered values.
#pragma once

#include "../../pickers/forms/PickersTeste.h"

namespace kelpo::test {

class HelpersBanco : public PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    c.Execute(QStringLiteral(
        "create table variaveis (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
        " variavel varchar(100), valor text, primary key (aplicativo, modulo, rotina, variavel));"
        "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
        " variavel varchar(100), valor text, idUsuario int,"
        " primary key (aplicativo, modulo, rotina, variavel, idUsuario))"));
  }
};

}  // namespace kelpo::test
