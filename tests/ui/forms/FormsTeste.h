// Shared pieces of the screen tests of the form chain: answers that fail
// the test on an unscripted question, acting on the modal window once it is
// up, and a small list of people in memory.
#pragma once

#include "platform/db/MemDataSet.h"
#include "platform/widgets/ProgressDialog.h"
#include "platform/widgets/ScriptedAnswers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <functional>

namespace kelpo::test {

class Respostas : public widgets::ScriptedAnswers {
 public:
  explicit Respostas(std::initializer_list<widgets::TModalResult> answers = {})
      : ScriptedAnswers(answers, [](const QString& what) { ADD_FAILURE() << what.toStdString(); }) {}
};

// Runs `acao` on the modal window as soon as one is shown.
inline void quandoModal(std::function<void(QWidget*)> acao) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, acao] {
    // Progress windows close by themselves: the action is for the window after them.
    QWidget* w = QApplication::activeModalWidget();
    if (w && !qobject_cast<widgets::ProgressDialog*>(w)) {
      timer->stop();
      timer->deleteLater();
      acao(w);
    }
  });
  timer->start();
}

// nome, salario, idPessoa: three people.
inline void preencherPessoas(db::MemDataSet& ds) {
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
  ds.AddField(QStringLiteral("salario"), rtl::Variant::Type::Float);
  ds.AddField(QStringLiteral("idPessoa"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  const QStringList nomes{QStringLiteral("Carla"), QStringLiteral("Ana"), QStringLiteral("Bruno")};
  for (int i = 0; i < nomes.size(); ++i) {
    ds.Append();
    ds.FieldByName(QStringLiteral("nome")).SetAsString(nomes[i]);
    ds.FieldByName(QStringLiteral("salario")).SetAsFloat(1000.0 * (i + 1));
    ds.FieldByName(QStringLiteral("idPessoa")).SetAsInteger(i + 1);
    ds.Post();
  }
  ds.First();
}

}  // namespace kelpo::test
