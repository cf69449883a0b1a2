// The payroll report screen from which the batch register validation runs
// and its findings print as "Validação de dados cadastrais para o eSocial":
// which message kinds, person types and registers, one person alone or a
// range of employers and departments, the order and grouping.
#pragma once

#include "ui/forms/FrmModelo.h"
#include "ui/reports/reportModule.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kelpo::ui {

class TConsultaCriticasCadastro;
class TFrameTipoPessoa;
class TFrameTipoPessoaSel;

class TFormValidacaoDadosCadastrais : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormValidacaoDadosCadastrais(QWidget* parent = nullptr);
  ~TFormValidacaoDadosCadastrais() override;

  QTabWidget* pgcOpcoes;
  QWidget* tbsOpcoesEmissao;
  QWidget* tbsColaborador;
  QGroupBox* grpAnalises;
  QCheckBox* chkErros;
  QCheckBox* chkCriticas;
  QCheckBox* chkAdvertencias;
  QGroupBox* grpTipoColaborador;
  TFrameTipoPessoaSel* fraTipoColaborador;
  QGroupBox* grpRegistros;
  QCheckBox* chkValidarColaboradores;
  QCheckBox* chkValidarCargos;
  QCheckBox* chkValidarFuncoes;
  QCheckBox* chkValidarHorariosTrabalho;
  QCheckBox* chkValidarHierarquias;
  QCheckBox* chkValidarDepartamentos;
  QCheckBox* chkValidarEventos;
  QCheckBox* chkValidarEstabelecimentos;
  QGroupBox* grpOutrasOpcoes;
  QCheckBox* chkPaginaPorColaborador;
  QCheckBox* chkIncluirInativos;
  QCheckBox* chkColaboradorEspecifico;
  QGroupBox* grpColaboradorEspecifico;
  TFrameTipoPessoa* fraColaborador;

  // Order, grouping and ranges of a report screen.
  QComboBox* ComboBoxOrdenacao;
  QGroupBox* GroupBoxAgrupamento;
  QComboBox* ComboBoxAgrupamento;
  QGroupBox* GroupBoxHierarquias;
  QLineEdit* txtHierarquiaInicial;
  QLineEdit* txtNomeHierarquiaInicial;
  QLineEdit* txtHierarquiaFinal;
  QLineEdit* txtNomeHierarquiaFinal;
  QCheckBox* CheckBoxHierarquia;
  QToolButton* btnPesquisaHierarquiaFinal;
  QGroupBox* GroupBoxDepartamento;
  QLineEdit* txtDepartamentoInicial;
  QLineEdit* txtNomeDepartamentoInicial;
  QLineEdit* txtDepartamentoFinal;
  QLineEdit* txtNomeDepartamentoFinal;
  QSpinBox* dpTamanho;

  // Wrong choices in the occurrence dialog; true when there is none.
  bool Validar();
  void AtualizarControles();
  void btnSalvarClick() override;
  void SalvaVariaveis();
  void RestauraVariaveis();
  // The report parameters of the current run.
  const reports::TParametrosRelatorio& parametros() const { return fParametros; }
  // The details the run's log entry carries, as "name: value".
  QStringList adicionarDetalhesLog() const;
  QString helpKeyword() const { return fHelpKeyword; }

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  void addParametrosDefault();
  QList<QCheckBox*> caixasGravadas() const;

  reports::TParametrosRelatorio fParametros;
  std::unique_ptr<TConsultaCriticasCadastro> fConsultaCriticas;
  QString fHelpKeyword;
};

}  // namespace kelpo::ui
