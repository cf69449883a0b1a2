// The access catalogues of the people-management, health-and-safety,
// time-and-attendance, recruitment, training and report-formatter modules.
// The middle four's custom reports stand ahead of their fixed points.
#pragma once

#include "ui/access/uAcesso.h"

namespace kelpo::ui {

class TAcessoPessoas : public TAcesso {
 public:
  explicit TAcessoPessoas(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

class TAcessoMedicina : public TAcesso {
 public:
  explicit TAcessoMedicina(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

class TAcessoPonto : public TAcesso {
 public:
  explicit TAcessoPonto(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

class TAcessoSelecao : public TAcesso {
 public:
  explicit TAcessoSelecao(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

class TAcessoTreinamento : public TAcesso {
 public:
  explicit TAcessoTreinamento(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

class TAcessoFRelatorio : public TAcesso {
 public:
  explicit TAcessoFRelatorio(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

}  // namespace kelpo::ui
