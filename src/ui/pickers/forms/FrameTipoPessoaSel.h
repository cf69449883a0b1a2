// A small check list of person types with a "Marcar todos" box: a screen
// reads the checked kinds as a set, as letters, or as a quoted list for
// `pessoas.tipoPessoa`. The types offered follow the employer's regime.
#pragma once

#include "ui/pickers/forms/FrameTipoPessoa.h"

class QCheckBox;
class QListWidget;

namespace kelpo::ui {

class TFrameTipoPessoaSel : public QFrame, public core::IValorGravado {
  Q_OBJECT

 public:
  explicit TFrameTipoPessoaSel(QWidget* parent = nullptr);

  QListWidget* chkListTipoColab;
  QCheckBox* chkSelecionarTodos;

  void setPessoas(TPessoas pPessoas);
  TPessoas getPessoas() const { return fPessoas; }
  // Letters of the checked types in the order F, E, D, A, S, T, P, R, C.
  QString getSelecionados(const QString& separador) const;
  // 'F', 'E', ... for an IN list.
  QString selecionadosToString() const;
  // Remembered as the letters of the checked types.
  QString valorGravado() override { return getSelecionados(QString()); }
  bool tipoSelecionado(TPessoa tipoPessoa);
  int getQtdSelecionado() const;
  int getQtdLoaded() const;
  void selecionarTipos(TPessoas tiposPessoa);
  void DesmarcarCheckBox(TPessoas tiposPessoa);
  void marcarTodos(bool marcar);
  void setEnable(bool enable);
  void setNumeroColunas(int numero) { fColunas = numero; }
  int colunas() const { return fColunas; }
  bool verificarTiposSelecionados();
  bool existeTipoSelecionado() { return verificarTiposSelecionados(); }
  bool todosTiposSelecionados() const { return fTodosSelecionados; }
  TPessoa TipoColaboradorClicado() const { return fTipoColaboradorClicado; }
  bool UltimoClicadoMarcado() const { return fUltimoClicadoMarcado; }

 signals:
  void OnModificaCheck();

 private:
  void chkSelecionarTodosClick();
  void verificarMarcados();
  TPessoa tipoDoItem(int linha) const;

  TPessoas fPessoas = kPessoasPadrao;
  TPessoas fTiposSelecionados = 0;
  bool fAlterarStatus = true;
  bool fTodosSelecionados = false;
  bool fUltimoClicadoMarcado = false;
  int fColunas = 2;
  TPessoa fTipoColaboradorClicado = tpFuncionarios;
  bool fRegimePublico = false;
  bool atualizando_ = false;
};

}  // namespace kelpo::ui
