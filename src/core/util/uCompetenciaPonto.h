// The time-keeping module's current competence. Like the payroll holder, the
// first one built while there is none becomes the program's one; every
// competence it loads by id is remembered for the next start.
#pragma once

#include "core/db/uCompetencia.h"

namespace kelpo::core {

class TCompetenciaPonto : public TCompetencia {
 public:
  explicit TCompetenciaPonto(bool atualizaCompetencia);
  ~TCompetenciaPonto() override;
  TCompetenciaPonto(const TCompetenciaPonto&) = delete;
  TCompetenciaPonto& operator=(const TCompetenciaPonto&) = delete;

  void setCompetencia(int id);
  // Undefined: true; otherwise whether an open period belongs to it.
  bool isCompetenciaAtual(db::Connection* conexao) override;

 private:
  void gravaUltimaCompetencia(const QString& ano, const QString& mes);
  // The stored number; 0 when missing or not a number.
  int getAnoUltimaCompetencia() const;
  int getMesUltimaCompetencia() const;

  bool fAtualizaCompetencia;
};

TCompetenciaPonto* getCompetenciaPonto();
void freeCompetenciaPonto();

}  // namespace kelpo::core
