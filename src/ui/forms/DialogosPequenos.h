// Small dialogs many screens call: a long text in a large editor, a message
// editor with an optional maximum length and a live counter, a check list
// that answers the codes of the ticked items, and the folder chooser.
#pragma once

#include "ui/forms/FrmModeloDados.h"

#include <QStringList>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace kelpo::ui {

class TFormMemoExpandido : public TFormModeloDados {
  Q_OBJECT

 public:
  explicit TFormMemoExpandido(QWidget* parent = nullptr);
  QPlainTextEdit* Memo1;
  QString resultado;
  void btnSalvarClick() override;

 protected:
  void FormShow() override;
  void FormClose(widgets::CloseAction& action) override;

 private:
  QString valorAnterior;
  bool salvo_ = false;
};

// The text edited; only a save changes it.
QString expandirMemo(const QString& texto, const QString& titulo = {});

class TFormEditarMensagem : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormEditarMensagem(QWidget* parent = nullptr);
  QGroupBox* gbxMensagem;
  QPlainTextEdit* memMensagem;
  QWidget* pnlQtdMaxima;
  QLabel* lblQtdMaxima;

  void setMensagem(const QString& texto);
  QString getMensagem() const;
  // Below 1: no counter, the editor's own limit of 1000 characters.
  void setQtdMaxima(int n);
  int qtdMaxima() const { return maximo_; }
  void setTitulo(const QString& t) { SetCaption(t); }
  void setDescricao(const QString& d);
  void btnSalvarClick() override;

 private:
  void limitar();
  int maximo_ = 1000;
};

class TEditarMensagem {
 public:
  TEditarMensagem(QWidget* owner, int qtdMaxima, const QString& mensagem);
  void setTitulo(const QString& t) { fForm->setTitulo(t); }
  void setDescricao(const QString& d) { fForm->setDescricao(d); }
  bool show();
  const QString& getMensagem() const { return fMensagem; }
  TFormEditarMensagem& form() const { return *fForm; }

 private:
  QString fMensagem;
  int fQtdMaxima;
  std::unique_ptr<TFormEditarMensagem> fForm;
};

class TFormMarcacaoItens : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormMarcacaoItens(QWidget* parent = nullptr);
  QLabel* lblMsg;
  QListWidget* chklItens;
  QCheckBox* chkMarcarTodos;

  void addItem(const QString& codigo, const QString& titulo);
  void setMensagem(const QString& m);
  void setTitulo(const QString& t) { SetCaption(t); }
  void setColunas(int n);
  void setMarcarTodos(bool m) { fMarcarTodos = m; }
  const QStringList& getCodigos() const { return fCodigos; }
  QString getItensMarcados() const;
  bool isCancelado() const { return fCancelado; }
  void btnSalvarClick() override;

 protected:
  void FormShow() override;

 private:
  QStringList fCodigos;
  bool fCancelado = true;
  bool fMarcarTodos = true;
  bool executeClick = true;
};

class TMarcacaoItens {
 public:
  TMarcacaoItens(const QString& titulo, bool todosMarcados);
  void addItem(const QString& codigo, const QString& titulo) { form->addItem(codigo, titulo); }
  void setMensagem(const QString& m) { form->setMensagem(m); }
  void setColunas(int n) { form->setColunas(n); }
  bool execute();
  QString getItensMarcados() const { return form->getItensMarcados(); }
  TFormMarcacaoItens& janela() const { return *form; }

 private:
  std::unique_ptr<TFormMarcacaoItens> form;
  bool fTodosMarcados;
};

// The folder chooser: opens at Directory (the current folder when it no
// longer exists) and keeps the folder chosen there.
class TFolderDialog {
 public:
  TFolderDialog();
  QString Caption;
  QString Title;
  QString Directory;
  bool Execute(QWidget* owner = nullptr);
};

}  // namespace kelpo::ui
