// The payroll module's current competence. The first holder built while
// there is none becomes the program's one and the context's payroll
// competence; screens build private holders to look at other months.
#pragma once

#include "core/db/uCompetencia.h"

#include <QString>

namespace kelpo::core {

class TCompetenciaFolha : public TCompetencia {
 public:
  explicit TCompetenciaFolha(bool atualizaCompetencia);
  TCompetenciaFolha(bool atualizaCompetencia, bool enviaMessage);
  ~TCompetenciaFolha() override;
  TCompetenciaFolha(const TCompetenciaFolha&) = delete;
  TCompetenciaFolha& operator=(const TCompetenciaFolha&) = delete;

  // Loads competence `id`, or chooses one when it is 0. Database errors reach the caller.
  void setCompetencia(int id);
  // Restricts the choice to one payment group (0: all) and loads again.
  void setGrupoPagamento(int id);
  int getGrupoPagamento() const { return fGrupoPagamento; }
  // Undefined: true; otherwise whether an open process belongs to it.
  bool isCompetenciaAtual(db::Connection* conexao) override;

 private:
  void CreateExec();
  void gravaUltimaCompetencia(const QString& ano, const QString& mes);
  QString getAnoUltimaCompetencia() const;
  QString getMesUltimaCompetencia() const;

  bool fAtualizaCompetencia;
  bool fEnviaMessage;
  int fGrupoPagamento = 0;
};

// The program's payroll holder, built with Create(False) when there is none.
TCompetenciaFolha* getCompetenciaFolha();
void freeCompetenciaFolha();

}  // namespace kelpo::core
