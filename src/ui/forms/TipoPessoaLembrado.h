// A frame whose person-type choice a screen remembers for each user (the
// person picker): the screen stores it when saved and gives it back as the
// frame's default the next time it is built.
#pragma once

#include <QString>

namespace kelpo::ui {

class ITipoPessoaLembrado {
 public:
  virtual ~ITipoPessoaLembrado() = default;
  virtual QString getSiglaTipoPessoa() const = 0;
  virtual void setTipoPessoaPadrao(const QString& siglaTipoPessoa) = 0;
};

}  // namespace kelpo::ui
