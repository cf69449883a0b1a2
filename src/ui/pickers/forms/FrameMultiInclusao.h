// Linking several rows of a code table to the record being edited: the
// rows not linked yet on the left, the linked ones on the right. For most
// kinds the right side is handed back to the screen; for the two family
// kinds the dialog writes the family of the positions or functions itself.
#pragma once

#include "ui/pickers/forms/FrameSelecao.h"

namespace kelpo::ui {

enum TTipoMontagem {
  tpFamiliaCargo,
  tpFamiliaFuncao,
  tpColaboradorHabilidade,
  tpColaboradorCompetencia,
  tpColaboradorCaracteristica,
  tpCandidatoHabilidade,
  tpCandidatoCompetencia,
  tpCandidatoCargoPretendido,
  tpCustoExame,
  tpIdioma,
  tpDepartamento,
  tpHierarquia,
  tpColaborador
};

class TFormFrameMultiInclusao : public TFormFrameSelecaoLinear {
  Q_OBJECT

 public:
  explicit TFormFrameMultiInclusao(QWidget* parent = nullptr);

  void MontaFamiliaCargo(const QString& p_sFK) { montarFamilia(tpFamiliaCargo, p_sFK); }
  void MontaFamiliaFuncao(const QString& p_sFK) { montarFamilia(tpFamiliaFuncao, p_sFK); }
  void MontaColaboradorHabilidade(db::DataSet* p) { montar(tpColaboradorHabilidade, p); }
  void MontaColaboradorCompetencia(db::DataSet* p) { montar(tpColaboradorCompetencia, p); }
  void MontaColaboradorCaracteristica(db::DataSet* p) { montar(tpColaboradorCaracteristica, p); }
  void MontaCandidatoHabilidade(db::DataSet* p) { montar(tpCandidatoHabilidade, p); }
  void MontaCandidatoCompetencia(db::DataSet* p) { montar(tpCandidatoCompetencia, p); }
  void MontaCandidatoCargoPretendido(db::DataSet* p) { montar(tpCandidatoCargoPretendido, p); }
  void MontaCustoExame(db::DataSet* p) { montar(tpCustoExame, p); }
  void MontaColaboradorIdioma(db::DataSet* p) { montar(tpIdioma, p); }
  void MontaDepartamentos(db::DataSet* p) { montar(tpDepartamento, p); }
  void MontaHierarquia(db::DataSet* p) { montar(tpHierarquia, p); }
  void MontaColaborador(db::DataSet* p) { montar(tpColaborador, p); }

  // The right side once a non-family kind was confirmed; null otherwise.
  db::DataSet* p_dsResultado = nullptr;

  // "Selecionar" and "Não selecionar": the row keeps its pre-existing mark.
  void Seleciona();
  void NaoSeleciona();

  void btnSalvarClick() override;

 private:
  void montar(TTipoMontagem tipo, db::DataSet* selecionados);
  void montarFamilia(TTipoMontagem tipo, const QString& familia);
  void colunas(bool codigoVisivel, bool idDireita);
  void preparar(db::DataSet& origem);
  // The family written in one transaction; false after a rollback.
  bool gravarFamilia();
  static void mover(db::DataSet& de, db::DataSet& para);

  TTipoMontagem lTipoMontagem = tpColaboradorHabilidade;
  QString p_lPK;
  QString fCampoOrigem;
  QString fCampoSelecionado;
  db::DataSet* dsRegsSelecionados = nullptr;
};

}  // namespace kelpo::ui
