// Rules of a position (cargos) and of a function (funcoes): they share most
// rules and differ in codes and field names.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

// What tells a position's rules from a function's.
struct TRegrasCargoFuncao {
  const char* tabela;
  const char* composicao;  // salary composition as JSON text
  const char* nomeEvento;  // name of the complement's event
  const char *codigoCbo, *codigoEventoComposicao, *codigoValor, *codigoEvento;
};

class TCriticasCargoFuncao : public TCriticasGeral {
 public:
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  bool Validate() override;
  // Some pair value of the composition's JSON object, as text, is the event
  // code; every "[" and "]" is dropped first, and a text that does not read
  // as one object contains nothing.
  static bool ValidarEventosComposicaoSalarial(const QString& composicao, const QString& evento);

 protected:
  TCriticasCargoFuncao(const TRegrasCargoFuncao& regras, const QString& rotina, db::DataSet* dataset,
                       const QString& tabela)
      : TCriticasGeral(rotina, dataset, tabela), fRegras(regras) {}
  TCriticasCargoFuncao(const TRegrasCargoFuncao& regras, const QString& rotina, const QString& tabela,
                       const Json& json)
      : TCriticasGeral(rotina, tabela, json), fRegras(regras) {}
  virtual void DoValidacoesComum() = 0;
  void DoValidacoesCadastro();
  // C5 and C6: name and CBO, when the record carries them.
  void validarNomeCbo();
  // C2: the code is only zeros over the declared size of the column.
  void validarCodigoZerado();
  int tamanhoCodigo() const;

  TValidacaoTipo fTipoValidacao = vtCadastro;
  TRegrasCargoFuncao fRegras;
};

class TCriticasCargo : public TCriticasCargoFuncao {
 public:
  TCriticasCargo(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasCargo(const QString& rotina, const QString& tabela, const Json& json);
  QString GetID() const override { return ID_CRITICA_CARGO; }

 protected:
  void LoadRelacaoGrupoCampo() override;
  void DoValidacoesComum() override;

 private:
  void validarOrgaoPublico();
};

class TCriticasFuncao : public TCriticasCargoFuncao {
 public:
  TCriticasFuncao(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasFuncao(const QString& rotina, const QString& tabela, const Json& json);
  QString GetID() const override { return ID_CRITICA_FUNCAO; }

 protected:
  void LoadRelacaoGrupoCampo() override;
  void DoValidacoesComum() override;
};

}  // namespace kelpo::ui
