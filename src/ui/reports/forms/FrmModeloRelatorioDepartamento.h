// The report screens filtered by a department range, with an ordering, a
// grouping level (and a page break per group) and the standard report
// parameters of these choices. The last printed values are remembered for
// everybody and restored when the screen opens.
#pragma once

#include "ui/reports/forms/FrmModeloRelatorioPadrao.h"
#include "ui/reports/reportModule.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kelpo::core {
class TVariavelRotina;
}
namespace kelpo::rtl {
class TStringList;
}
namespace kelpo::widgets {
class MaskEdit;
}

namespace kelpo::ui::reports {

// A code and its name, as a range field looks them up.
struct TCodigoNome {
  QString codigo;
  QString nome;
};

class TFormModeloRelatorioDepartamento : public TFormModeloRelatorioPadrao {
  Q_OBJECT

 public:
  explicit TFormModeloRelatorioDepartamento(QWidget* parent = nullptr);
  ~TFormModeloRelatorioDepartamento() override;

  QGroupBox* GroupBox1;
  QGroupBox *GroupBoxOrdenacao, *GroupBoxAgrupamento, *GroupBoxDepartamento;
  QComboBox *ComboBoxOrdenacao, *ComboBoxAgrupamento;
  QCheckBox* CheckBoxSaltoPaginaDepto;
  widgets::MaskEdit *txtDepartamentoInicial, *txtDepartamentoFinal;
  QLineEdit *txtNomeDepartamentoInicial, *txtNomeDepartamentoFinal;
  QToolButton *btnPesquisaDepartamentoInicial, *btnPesquisaDepartamentoFinal;

  QString DepartamentoInicial() const;
  // The upper bound of the range: the final code at the grouping level
  // followed by 9s up to the full code length.
  QString DepartamentoFinal() const;
  const QString& DepartamentoMascara() const { return dpMascara; }
  int DepartamentoTamanho() const { return dpTamanho; }

  virtual void ajustarDepartamento();
  virtual void SalvaVariaveis();
  virtual void RestauraVariaveis();
  virtual void addParametrosDefault(TParametrosRelatorio& parametros);
  virtual void putOrdenacao(rtl::TStringList& tipos);
  void adicionarDetalhesLog(TLog& log) override;

  void btnSalvarClick() override;
  void ComboBoxAgrupamentoChange();
  void txtDepartamentoInicialExit(widgets::MaskEdit* campo);
  void btnPesquisaDepartamentoInicialClick(widgets::MaskEdit* campo);

 protected:
  void FormCreate() override;
  void FormShow() override;

  // A range field left: the name of the code, or the fallback or message.
  // `mensagem` empty leaves an unknown code emptied silently.
  void sairCampo(widgets::MaskEdit* campo, QLineEdit* nome, const std::vector<TCodigoNome>& lista,
                 bool inicial, bool restrito, const QString& mensagem, bool codigoCompleto);
  // Puts a remembered code back and runs the field's exit handler.
  void restaurarTexto(widgets::MaskEdit* campo, const std::function<void()>& sair);
  // Picks a code in a list screen opened in selection mode; false when the
  // user gave up.
  bool pesquisar(const QString& classeLista, widgets::MaskEdit* campo, QLineEdit* nome, int tamanho);
  void restaurarCheck(QCheckBox* caixa);

  std::unique_ptr<core::TVariavelRotina> Variavel;

 private:
  int dpTamanho = 0;
  QString dpMascara;
  std::vector<TCodigoNome> qrDepartamentos;
  bool temRestricao = false;
};

// Adds the company-hierarchy range and the switch that groups by hierarchy.
class TFormModeloRelatorioBasico : public TFormModeloRelatorioDepartamento {
  Q_OBJECT

 public:
  explicit TFormModeloRelatorioBasico(QWidget* parent = nullptr);

  QGroupBox* GroupBoxHierarquias;
  QLabel* Label4;
  widgets::MaskEdit *txtHierarquiaInicial, *txtHierarquiaFinal;
  QLineEdit *txtNomeHierarquiaInicial, *txtNomeHierarquiaFinal;
  QToolButton *btnPesquisaHierarquiaInicial, *btnPesquisaHierarquiaFinal;
  QCheckBox* CheckBoxHierarquia;

  void SalvaVariaveis() override;
  void RestauraVariaveis() override;
  void addParametrosDefault(TParametrosRelatorio& parametros) override;
  void adicionarDetalhesLog(TLog& log) override;

  void txtHierarquiaInicialExit(widgets::MaskEdit* campo);
  void btnPesquisaHierarquiaInicialClick(widgets::MaskEdit* campo);
  void CheckBoxHierarquiaClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  std::vector<TCodigoNome> qrHierarquias;
  bool temRestricao = false;
  bool carregando = false;
};

// The fixed edit mask of company-hierarchy codes.
inline const QString MASCARA_HIERARQUIA = QStringLiteral("00\\.999\\.999;0; ");

// The first row whose code begins with `prefixo`; -1 when none.
int localizarPrefixo(const std::vector<TCodigoNome>& lista, const QString& prefixo);
// The rows of `tabela` the logged user may see, ordered by code.
std::vector<TCodigoNome> codigosPermitidos(const QString& tabela);

}  // namespace kelpo::ui::reports
