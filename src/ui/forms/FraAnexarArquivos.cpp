#include "ui/forms/FraAnexarArquivos.h"

#include "core/db/uConnection.h"
#include "core/util/PutDataSet.h"
#include "core/util/Util.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Desktop.h"
#include "ui/controls/forms/ImageButton.h"
#include "ui/forms/Mensagens.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

// Kinds the desktop would run rather than show.
bool executavel(const QString& nome) {
  static const QStringList tipos{
      QStringLiteral("exe"),     QStringLiteral("com"),      QStringLiteral("bat"), QStringLiteral("cmd"),
      QStringLiteral("msi"),     QStringLiteral("scr"),      QStringLiteral("pif"), QStringLiteral("vbs"),
      QStringLiteral("js"),      QStringLiteral("jar"),      QStringLiteral("ps1"), QStringLiteral("sh"),
      QStringLiteral("py"),      QStringLiteral("pl"),       QStringLiteral("run"), QStringLiteral("bin"),
      QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("lnk"), QStringLiteral("reg")};
  return tipos.contains(QFileInfo(nome).suffix().toLower());
}

}  // namespace

TFrameAnexarArquivos::TFrameAnexarArquivos(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrameAnexarArquivos"));
  auto* l = new QHBoxLayout(this);
  dsTempAnexos = new widgets::DataSource(&tmpAnexos, this);
  dsTempAnexos->setObjectName(QStringLiteral("dsTempAnexos"));
  GridDocumentos = widgets::makeControl<widgets::DBGrid>(QStringLiteral("GridDocumentos"), this);
  GridDocumentos->SetDataSource(dsTempAnexos);
  GridDocumentos->SetReadOnly(true);
  l->addWidget(GridDocumentos, 1);
  auto* painel = new QVBoxLayout;
  btnAdicionarDocs = widgets::makeControl<TImageButton>(QStringLiteral("btnAdicionarDocs"), this,
                                                        QStringLiteral("&Adicionar"));
  btnAbrirDocs =
      widgets::makeControl<TImageButton>(QStringLiteral("btnAbrirDocs"), this, QStringLiteral("A&brir"));
  btnExcluirDocs =
      widgets::makeControl<TImageButton>(QStringLiteral("btnExcluirDocs"), this, QStringLiteral("&Excluir"));
  for (TImageButton* b : {btnAdicionarDocs, btnAbrirDocs, btnExcluirDocs}) {
    b->setFixedSize(80, 25);
    painel->addWidget(b);
  }
  painel->addStretch();
  l->addLayout(painel);
  connect(btnAdicionarDocs, &TImageButton::acionado, this, [this] {
    const QString arquivo = widgets::OpenFileName(QStringLiteral("Adicionar"), {}, {}, this);
    if (!arquivo.isEmpty()) adicionarArquivos({arquivo});
  });
  connect(btnAbrirDocs, &TImageButton::acionado, this, [this] { abrirAnexo(); });
  connect(btnExcluirDocs, &TImageButton::acionado, this, [this] { excluirAnexo(); });
  connect(GridDocumentos, &QAbstractItemView::doubleClicked, this, [this] {
    if (btnAbrirDocs->isEnabled() && !tmpAnexos.IsEmpty()) abrirAnexo();
  });
  connect(dsTempAnexos, &widgets::DataSource::dataChange, this, [this] { atualizarBotoes(); });
  atualizarBotoes();
}

void TFrameAnexarArquivos::carregarAnexos(const QString& tabela, const QString& chave,
                                          const QString& campoLink) {
  lFkField = campoLink;
  db::Query q(core::getConnection());
  q.SetSQL(QStringLiteral("select * from %1 where %2 = :chave")
               .arg(db::quoteName(tabela), db::quoteName(campoLink)));
  q.Parameters().set(QStringLiteral("chave"),
                     chave.trimmed().isEmpty() ? QStringLiteral("0") : chave.trimmed());
  q.Open();
  core::PutDataSet(tmpAnexos, q);
  if (db::Field* conteudo = tmpAnexos.FindField(arquivoAnexo))
    conteudo->OnGetText = [](const db::Field& f) {
      return f.IsNull() ? QString() : core::formatoComTamanhoArquivo(f.Value().toBlob().size());
    };
  GridDocumentos->SetColumns(
      {{nomeAnexo, QStringLiteral("Documento(s)"), 300}, {arquivoAnexo, QStringLiteral("Tamanho"), 80}});
  lalterado = false;
  atualizarBotoes();
}

bool TFrameAnexarArquivos::isImagem(const QString& caminho, const QString& extensao) {
  const QString ext = QFileInfo(caminho.trimmed()).suffix().trimmed().toLower().remove(u'.');
  if (ext.isEmpty()) return false;
  if (extensao.trimmed().isEmpty())
    return QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                       QStringLiteral("bmp"), QStringLiteral("gif")}
        .contains(ext);
  return ext == extensao.trimmed().toLower();
}

QString TFrameAnexarArquivos::NomeArquivo(const QString& caminho) {
  QString nome = caminho.trimmed();
  nome = nome.mid(std::max(nome.lastIndexOf(u'\\'), nome.lastIndexOf(u'/')) + 1);
  if (nome == QLatin1String(".") || nome == QLatin1String("..")) nome.clear();
  return nome;
}

QString TFrameAnexarArquivos::TempDir() {
  static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/kelpo-anexos-XXXXXX"));
  QFile::setPermissions(pasta.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return pasta.path() + u'/';
}

void TFrameAnexarArquivos::adicionarArquivos(const QStringList& arquivos) {
  QStringList erros;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QString& a : arquivos) adicionar(a, erros);
  QApplication::restoreOverrideCursor();
  if (erros.size() == 1)
    msgErro(QStringLiteral("Ocorreu um erro ao selecionar o arquivo: \n") + erros[0]);
  else if (erros.size() > 1)
    msgErro(QStringLiteral("Ocorreram erros ao selecionar alguns arquivos: \n") + erros.join(u'\n'));
}

bool TFrameAnexarArquivos::adicionar(const QString& arquivo, QStringList& erros) {
  if (!lidoSalvarJPG_) {
    try {
      const db::ResultSet r =
          core::getConnection().Query(QStringLiteral("select ged_jpeg from configuracoes limit 1"));
      if (!r.rows.empty() && !r.rows[0][0].isNull()) fSalvarJPG = r.rows[0][0].toString().trimmed();
    } catch (const std::exception&) {
    }
    lidoSalvarJPG_ = true;
  }
  const QFileInfo info(arquivo);
  tmpAnexos.Append();
  if (!lFkField.isEmpty()) tmpAnexos.FieldByName(lFkField).SetAsInteger(0);
  db::Field& nome = tmpAnexos.FieldByName(nomeAnexo);
  if (nome.Size() > 0 && info.fileName().size() > nome.Size()) {
    erros << QStringLiteral(" - Nome do arquivo: %1 muito grande. Reduza para no máximo %2 caracteres.")
                 .arg(arquivo)
                 .arg(nome.Size());
    tmpAnexos.Cancel();
    return false;
  }
  try {
    nome.SetAsString(info.fileName());
    QByteArray conteudo;
    if (isImagem(arquivo) && fSalvarJPG == QLatin1String("1")) {
      QImageReader leitor(arquivo);
      if (leitor.format() == "jpeg") {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
        conteudo = f.readAll();
      } else {
        const QImage img = leitor.read();
        if (img.isNull()) throw std::runtime_error(leitor.errorString().toStdString());
        QBuffer b(&conteudo);
        b.open(QIODevice::WriteOnly);
        img.convertToFormat(QImage::Format_RGB32).save(&b, "JPEG");
        nome.SetAsString(info.completeBaseName() + QStringLiteral(".jpg"));
      }
    } else {
      QFile f(arquivo);
      if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
      conteudo = f.readAll();
    }
    if (conteudo.size() > kTamanhoMaximoAnexo) {
      erros << QStringLiteral(
                   " - Não foi possível salvar o arquivo: %1 porque o tamanho excede o limite permitido "
                   "pelo SGBD")
                   .arg(arquivo);
      tmpAnexos.Cancel();
      return false;
    }
    tmpAnexos.FieldByName(arquivoAnexo).SetValue(rtl::Variant(conteudo));
    tmpAnexos.Post();
    lalterado = true;
    return true;
  } catch (const std::exception& e) {
    erros << QStringLiteral(" - Não foi possível importar o arquivo: %1\rErro: %2")
                 .arg(arquivo, QString::fromUtf8(e.what()));
    tmpAnexos.Cancel();
    return false;
  }
}

QString TFrameAnexarArquivos::abrirAnexo() {
  if (!tmpAnexos.Active() || tmpAnexos.IsEmpty()) return {};
  const db::Field& nomeCampo = tmpAnexos.FieldByName(nomeAnexo);
  if (nomeCampo.IsNull()) return {};
  // Only a name of its own, in a folder of the user's own: a stored name
  // never chooses where the copy goes.
  const QString nome = NomeArquivo(nomeCampo.AsString());
  if (nome.isEmpty()) return {};
  const QFileInfo fi(nome);
  const QString base = fi.completeBaseName();
  const QString ext = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
  QString alvo = TempDir() + nome;
  for (int n = 0; QFileInfo::exists(alvo); ++n) alvo = TempDir() + base + QString::number(n) + ext;
  if (executavel(nome) &&
      !msgAlertaConfirmacao(QStringLiteral("O anexo \"%1\" é um programa ou script e pode executar ações no "
                                           "computador. Deseja realmente abri-lo?")
                                .arg(nome),
                            QStringLiteral("Anexo executável"), TDefaultButton::dbtNao))
    return {};
  QFile f(alvo);
  const QByteArray conteudo = tmpAnexos.FieldByName(arquivoAnexo).Value().toBlob();
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) {
    msgErro(QStringLiteral(
        "Não foi possível abrir o anexo!\rVerifique se o arquivo é válido ou se já está aberto."));
    return {};
  }
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!widgets::OpenFile(alvo)) {
    msgErro(QStringLiteral(
        "Não foi possível abrir o anexo!\rVerifique se o arquivo é válido ou se já está aberto."));
    return {};
  }
  return alvo;
}

void TFrameAnexarArquivos::excluirAnexo() {
  if (!tmpAnexos.Active() || tmpAnexos.IsEmpty() || !PermitirAcao) return;
  if (tmpAnexos.FieldByName(nomeAnexo).IsNull()) return;
  if (msgConfirmacao(QStringLiteral("Confirma a exclusão do registro?"), {}, TDefaultButton::dbtNao))
    tmpAnexos.Delete();
}

void TFrameAnexarArquivos::atualizarBotoes() {
  if (tmpAnexos.State() != db::dsBrowse && tmpAnexos.Active()) return;
  const bool linhas = tmpAnexos.Active() && !tmpAnexos.IsEmpty();
  btnAbrirDocs->setEnabled(linhas);
  btnExcluirDocs->setEnabled(linhas && PermitirAcao);
}

void TFrameAnexarArquivos::AtualizaBotao() {
  if (tmpAnexos.State() == db::dsBrowse) btnAbrirDocs->setEnabled(!tmpAnexos.IsEmpty());
}

}  // namespace kelpo::ui
