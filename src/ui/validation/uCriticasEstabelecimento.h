// Rules of an establishment (inscription, CNAE, RAT and FAP with their
// processes, apprentices and disabled workers).
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasEstabelecimento : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_ESTABELECIMENTO; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  // The educational entities that train the apprentices (field numInscricao); not owned.
  void setDsEntidades(db::DataSet* valor) { fEntidades = valor; }

  // Type "1" a valid CNPJ, "3" a CAEPF, "4" anything; other types never.
  static bool inscricaoValida(const QString& tipo, const QString& numero);

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  void DoValidacoesComuns();
  void validarRat();
  void validarFap(const QString& tipo);
  void validarEntidadesEducativas();

  TValidacaoTipo fTipoValidacao = vtCadastro;
  db::DataSet* fEntidades = nullptr;
};

}  // namespace kelpo::ui
