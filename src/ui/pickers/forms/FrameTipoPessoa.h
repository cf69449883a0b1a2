// The one-line frame through which a screen picks a person: the person
// type, the internal id, the registration number within the type and the
// name. Typed ids and registrations are looked up in `pessoas` under the
// logged user's restrictions through the type's list form, which also
// serves the search; the picked id is written into a bound record being
// edited. The types offered follow the screen and the employer's regime.
#pragma once

#include "core/util/forms/ValoresTela.h"
#include "ui/forms/TipoPessoaLembrado.h"

#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::db {
class DataSet;
}
namespace kelpo::widgets {
class DataSource;
class Form;
}  // namespace kelpo::widgets

namespace kelpo::ui {

enum TPessoa {
  tpFuncionarios,
  tpEstagiarios,
  tpDiretores,
  tpAutonomos,
  tpEstatutarios,
  tpAposentados,
  tpPensionistas,
  tpTerceiros,
  tpCandidatos
};
// Bit n for the n-th type.
using TPessoas = quint16;
constexpr TPessoas pessoaBit(TPessoa p) {
  return TPessoas(1u << p);
}
inline constexpr TPessoas kPessoasPadrao = 127;  // the first seven types

// What the person list forms offer the picker: a new builder over `pessoas`
// with the user's restrictions.
class IListaPessoas {
 public:
  virtual ~IListaPessoas() = default;
  virtual std::unique_ptr<core::TQueryBuilder> builderPessoas() = 0;
};

struct TRelacao {
  int comboItem = -1;  // -1 while the type is not offered
  QString descTipo;
  QString sigla;
  int imagemIndex = 0;
  QString nomeClasse;  // the list form's registered class
  TPessoa tipoPessoa = tpFuncionarios;
};

class TFrameTipoPessoa : public QFrame, public core::IValorGravado, public ITipoPessoaLembrado {
  Q_OBJECT

 public:
  // Raises "Classe "<type>" inexistente." when a type's list form is not registered.
  explicit TFrameTipoPessoa(QWidget* parent = nullptr);
  ~TFrameTipoPessoa() override;

  QLabel* lblID;
  QLineEdit* txtID;
  QLabel* lblVinculo;
  QComboBox* cmbVinculo;
  QLabel* lblMatricula;
  QLineEdit* txtMatricula;
  QToolButton* btnFindRegistro;
  QLabel* Label4;
  QLineEdit* txtNome;

  void setPessoas(TPessoas pPessoas);
  TPessoas getPessoas() const { return fPessoas; }
  void setIdPessoa(int idPessoa, bool digitado);
  // Remembered as the letter of the chosen type.
  QString valorGravado() override { return getSiglaTipoPessoa(); }
  int IdPessoa() const { return fIdPessoa; }
  bool PessoaInativa() const { return fPessoaInativa; }
  const QString& CodHierarquia() const { return fCodHierarquia; }
  void ClearFrame();
  void setFiltro(const QString& filtro) { fFilter = filtro; }
  void setTipoPessoaPadrao(const QString& siglaTipoPessoa) override;
  QString getSiglaTipoPessoa() const override;
  QString getDescTipoPessoa() const;
  const TRelacao* getRelacaoSelecionada() const;
  void setEditable(bool pEditable);
  void setObrigatorio(bool valor);
  void setHideButtons(bool esconder) { fHideButtons = esconder; }
  void setDataSource(widgets::DataSource* pDataSource);
  void setDataField(const QString& campo) { fDataField = campo; }
  bool regimePublico() const { return fRegimePublico; }

  void txtIDExit();
  void txtMatriculaExit();
  void btnFindRegistroClick();

 signals:
  void OnSelect(db::DataSet* consulta);
  void OnClear();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setMatricula();
  void setSelected(db::DataSet* dataset);
  void limparDados();
  void selecionarSigla(const QString& sigla);
  widgets::Form* formulario(const TRelacao& relacao);
  bool editandoVinculado() const;
  void getDataValue();

  int fIdPessoa = 0;
  bool fPessoaInativa = false;
  QString fCodHierarquia;
  bool fEditable = true;
  bool fHideButtons = false;
  TPessoas fPessoas = kPessoasPadrao;
  QPointer<widgets::DataSource> fDataSource;
  QMetaObject::Connection fConexaoDados;
  QString fDataField = QStringLiteral("idPessoa");
  QString fFilter;
  std::array<TRelacao, 9> fRelacoes;
  bool fRegimePublico = false;
  std::map<QString, std::unique_ptr<widgets::Form>> fFormularios;
  QString matriculaAnterior;
  bool alterouMatricula = false;
};

}  // namespace kelpo::ui
