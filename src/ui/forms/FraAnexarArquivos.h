// The documents attached to the record a register form edits: an in-memory
// copy of the rows of the module's attachment table (link, file name,
// content) that the user adds to, opens and deletes; the host writes the
// copy back when it saves the record. Images may be stored as JPEG by a
// general setting.
#pragma once

#include "platform/db/MemDataSet.h"

#include <QStringList>
#include <QWidget>

namespace kelpo::widgets {
class DBGrid;
class DataSource;
}  // namespace kelpo::widgets

namespace kelpo::ui {

class TImageButton;

inline constexpr qint64 kTamanhoMaximoAnexo = 16 * 1024 * 1024;

class TFrameAnexarArquivos : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameAnexarArquivos(QWidget* parent = nullptr);

  TImageButton* btnAdicionarDocs;
  TImageButton* btnAbrirDocs;
  TImageButton* btnExcluirDocs;
  widgets::DBGrid* GridDocumentos;
  widgets::DataSource* dsTempAnexos;
  db::MemDataSet tmpAnexos;

  QString nomeAnexo = QStringLiteral("nomeAnexo");
  QString arquivoAnexo = QStringLiteral("arquivoAnexo");
  bool PermitirAcao = false;
  bool Alterado() const { return lalterado; }

  // The rows of `tabela` whose `campoLink` is `chave` (0 when blank), from
  // the program's connection. The names are the host's, never the user's.
  void carregarAnexos(const QString& tabela, const QString& chave, const QString& campoLink);
  // Adds files; the failures are shown together at the end.
  void adicionarArquivos(const QStringList& arquivos);
  // Writes the current attachment to the private temporary folder and opens
  // it; the path written, empty when nothing was opened.
  QString abrirAnexo();
  void excluirAnexo();
  void AtualizaBotao();

  static bool isImagem(const QString& caminho, const QString& extensao = {});
  // The stored name reduced to a file name of its own (no folders).
  static QString NomeArquivo(const QString& caminho);
  // The folder the opened copies go to: the user's own, readable by nobody else.
  static QString TempDir();

 private:
  bool adicionar(const QString& arquivo, QStringList& erros);
  void atualizarBotoes();

  QString fSalvarJPG;
  bool lidoSalvarJPG_ = false;
  QString lFkField;
  bool lalterado = false;
};

}  // namespace kelpo::ui
