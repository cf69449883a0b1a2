#include "ui/forms/FraAnexarArquivos.h"

#include "FormsTeste.h"
#include "core/base/Contexto.h"
#include "fixtures/ScratchSchemaTest.h"
#include "ui/controls/forms/ImageButton.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace kelpo::ui {
namespace {

class Abertos : public QObject {
  Q_OBJECT

 public:
  Abertos() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
  ~Abertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList caminhos;

 public slots:
  void abrir(const QUrl& url) { caminhos << url.toLocalFile(); }
};

class Anexos : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(
        QStringLiteral("create table pessoas_anexos (id serial primary key, idPessoa integer, "
                       "nomeAnexo varchar(40), arquivoAnexo bytea);"
                       "insert into pessoas_anexos (idPessoa, nomeAnexo, arquivoAnexo) values "
                       "(7, '../../contrato.pdf', 'PDF'), (8, 'outro.txt', 'x');"
                       "create table configuracoes (ged_jpeg varchar(1));"));
  }
  QString arquivo(const QString& nome, qint64 tamanho) {
    QFile f(dir.filePath(nome));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(tamanho, 'a'));
    return f.fileName();
  }
  QTemporaryDir dir;
  core::TContextoScope escopo{core::TContexto{.conexao = &c}};
  TFrameAnexarArquivos frame;
};

TEST_F(Anexos, SizeLimitNameLimitAndJpegSetting) {
  frame.carregarAnexos(QStringLiteral("pessoas_anexos"), QString(), QStringLiteral("idPessoa"));
  EXPECT_TRUE(frame.tmpAnexos.IsEmpty());  // a blank key has no attachments
  test::Respostas r{widgets::mrOk};
  frame.adicionarArquivos({arquivo(QStringLiteral("limite.bin"), kTamanhoMaximoAnexo),
                           arquivo(QStringLiteral("grande.bin"), kTamanhoMaximoAnexo + 1),
                           arquivo(QStringLiteral("pequeno.txt"), 10)});
  EXPECT_EQ(frame.tmpAnexos.RecordCount(), 2);
  EXPECT_TRUE(frame.Alterado());
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Ocorreu um erro ao selecionar o arquivo: \n")));
  EXPECT_TRUE(
      r.messages()[0].text.endsWith(QStringLiteral(" porque o tamanho excede o limite permitido pelo SGBD")));

  r.answer(widgets::mrOk);
  frame.adicionarArquivos({arquivo(QString(41, u'n'), 1)});
  EXPECT_TRUE(r.messages()[1].text.contains(QStringLiteral("Reduza para no máximo 40 caracteres.")));

  // Images become JPEG only when the setting asks.
  c.Execute(QStringLiteral("insert into configuracoes values ('1')"));
  TFrameAnexarArquivos outro;
  outro.carregarAnexos(QStringLiteral("pessoas_anexos"), QString(), QStringLiteral("idPessoa"));
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("foto.PNG")), "PNG"));
  outro.adicionarArquivos({dir.filePath(QStringLiteral("foto.PNG"))});
  EXPECT_EQ(outro.tmpAnexos.FieldByName(QStringLiteral("nomeAnexo")).AsString(), QStringLiteral("foto.jpg"));
  QImage lida;
  EXPECT_TRUE(lida.loadFromData(outro.tmpAnexos.FieldByName(QStringLiteral("arquivoAnexo")).Value().toBlob(),
                                "JPEG"));
}

TEST_F(Anexos, OpeningUsesTheBaseNameInAPrivateFolderAndNeverOverwrites) {
  frame.carregarAnexos(QStringLiteral("pessoas_anexos"), QStringLiteral("7"), QStringLiteral("idPessoa"));
  ASSERT_EQ(frame.tmpAnexos.RecordCount(), 1);
  EXPECT_TRUE(frame.btnAbrirDocs->isEnabled());
  EXPECT_FALSE(frame.btnExcluirDocs->isEnabled());  // deleting needs the host's permission
  Abertos abertos;
  const QString primeiro = frame.abrirAnexo();
  const QString segundo = frame.abrirAnexo();
  EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("contrato.pdf"));
  EXPECT_EQ(QFileInfo(segundo).fileName(), QStringLiteral("contrato0.pdf"));
  EXPECT_EQ(QFileInfo(primeiro).absolutePath(), QFileInfo(TFrameAnexarArquivos::TempDir()).absolutePath());
  EXPECT_NE(QFileInfo(primeiro).absolutePath(), QDir::tempPath());
  EXPECT_EQ(QFile::permissions(QFileInfo(primeiro).absolutePath()) &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
  EXPECT_EQ(abertos.caminhos, (QStringList{primeiro, segundo}));

  // An executable kind is opened only when the user confirms.
  c.Execute(QStringLiteral(
      "insert into pessoas_anexos (idPessoa, nomeAnexo, arquivoAnexo) values (9, 'run.sh', 'x')"));
  frame.carregarAnexos(QStringLiteral("pessoas_anexos"), QStringLiteral("9"), QStringLiteral("idPessoa"));
  test::Respostas r{widgets::mrNo};
  EXPECT_TRUE(frame.abrirAnexo().isEmpty());
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].type, widgets::MsgDlgType::Warning);
  EXPECT_EQ(abertos.caminhos.size(), 2);
}

}  // namespace
}  // namespace kelpo::ui

#include "FraAnexarArquivosTest.moc"
