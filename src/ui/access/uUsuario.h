// The user logged in to the desktop: identity, group, the group's data
// restrictions (employers and departments it may see), the per-screen memory
// of person filters and the screens' session values. The login creates one
// and the shell puts it in the program's context.
#pragma once

#include "core/base/Contexto.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QObject;

namespace kelpo::db {
class DataSet;
}
namespace kelpo::core {
class TSessaoUsuario;
}

namespace kelpo::ui {

// What a screen's person filter last held: one value per filter control and
// the stored filter chosen.
struct TFiltroPessoa {
  QVariantList campos;
  int filtro = 0;
};

class TUsuario : public core::IUsuarioLogado {
 public:
  // `qryUsuario`: the current row of `usuarios` (id, idgrupo, usuario and,
  // when present, nome); null for the built-in administrator. `token`: the
  // web-API token the login was issued. A failure reading the group's name
  // or restrictions fails the login.
  explicit TUsuario(db::DataSet* qryUsuario, const QString& token = {});
  ~TUsuario() override;

  int id() const override { return pId; }
  int idGrupo() const override { return pIdGrupo; }
  QString login() const override { return pLogin; }
  QString nome() const { return pNome; }
  QString grupo() const { return pGrupo; }
  QString Token() const { return pToken; }
  core::TSessaoUsuario& sessaoUsuario() { return *sessao; }
  bool isAdmin() const { return pId == -1; }

  // False while the restrictions are suspended (setIgnorarFiltroPainel).
  bool hasRestricoes() const override;
  QStringList getListaHierarquias() const override { return listaHierarquias; }
  QStringList getListaHierarquiasLotacao() const override { return listaHierarquiasLotacao; }
  QStringList getListaDepartamentos() const override { return listaDepartamentos; }

  // The company picked in a module window; an empty code goes back to the
  // group's own list. A restricted group is never widened: a pick leaving
  // none of its codes restricts to nothing.
  void setHierarquia(const QString& codHierarquia, bool mostraFiliais);
  void reloadHierarquias();
  void reloadDepartamentos();

  void SalvaFiltroPessoa(const QObject* form, const QVariantList& campos, int filtro);
  // The store of the form, created empty on its first opening.
  const TFiltroPessoa& CarregaFiltroPessoa(const QObject* form);
  // "TFormX_2" -> "TFormX": later instances of a form share its store.
  static QString GetNomeForm(const QString& nome);

  void setComboBoxHierarquia(QComboBox* combo) { comboBoxHierarquia = combo; }
  void setCheckBoxFilial(QCheckBox* check) { checkFiliais = check; }
  QComboBox* getComboboxHierarquia() const { return comboBoxHierarquia; }
  QCheckBox* getCheckBoxFilial() const { return checkFiliais; }

 private:
  void SetUsuario(db::DataSet* qryUsuario);
  QStringList codigosDoGrupo(const QString& tabela, const QString& coluna) const;
  void addListaHierarquiasLotacao(const QString& codigo);
  void adicionarHierarquias(const QStringList& codigos);

  int pId = 0;
  int pIdGrupo = 0;
  QString pLogin, pNome, pGrupo, pToken;
  QStringList listaHierarquias;
  QStringList listaHierarquiasLotacao;
  QStringList listaDepartamentos;
  std::vector<std::pair<QString, TFiltroPessoa>> listaFiltros;  // in the order first used
  QComboBox* comboBoxHierarquia = nullptr;                      // the module window's, not owned
  QCheckBox* checkFiliais = nullptr;
  std::unique_ptr<core::TSessaoUsuario> sessao;
};

}  // namespace kelpo::ui
