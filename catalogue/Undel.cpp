#include "catalogue/Undel.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "app/program.h"
#include "catalogue/Getdata.h"
#include "platform/widgets/fonts.h"

TUndeleteForm::TUndeleteForm(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TUndeleteForm"));
  setWindowTitle(QString());
  // No caption text and no buttons on the frame: Done is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFont(ArialFont(13));
  setFixedSize(413, 169);

  DeleteBox = new QGroupBox(QStringLiteral("Records to be Deleted"), this);
  DeleteBox->setObjectName(QStringLiteral("DeleteBox"));
  DeleteBox->setGeometry(8, 4, 289, 157);
  DeleteList = new QListWidget(DeleteBox);
  DeleteList->setObjectName(QStringLiteral("DeleteList"));
  DeleteList->setGeometry(8, 20, 273, 129);
  DeleteList->setSelectionMode(QAbstractItemView::SingleSelection);
  DeleteList->setAccessibleName(DeleteBox->title());

  RestoreButton = new QPushButton(QStringLiteral("Restore Record"), this);
  RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
  RestoreButton->setGeometry(305, 20, 100, 33);
  RestoreButton->setEnabled(false);
  RestoreButton->setAutoDefault(false);
  RestoreButton->setAccessibleName(RestoreButton->text());
  SetTextColour(RestoreButton, Qt::blue);
  DoneButton = new QPushButton(QStringLiteral("Done"), this);
  DoneButton->setObjectName(QStringLiteral("DoneButton"));
  DoneButton->setGeometry(305, 128, 100, 33);
  DoneButton->setAccessibleName(DoneButton->text());
  SetTextColour(DoneButton, Qt::red);

  connect(DeleteList, &QListWidget::itemSelectionChanged, this, &TUndeleteForm::DeleteListClick);
  connect(RestoreButton, &QPushButton::clicked, this, &TUndeleteForm::RestoreButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, &TUndeleteForm::DoneButtonClick);
}

QStringList TUndeleteForm::FlagList() const {
  QStringList flags;
  for (int i = 0; i < DeleteList->count(); ++i) flags << DeleteList->item(i)->text();
  return flags;
}

void TUndeleteForm::AppendFlag(const QString& entry) { DeleteList->addItem(entry); }

void TUndeleteForm::ClearFlags() {
  DeleteList->clear();
  RestoreButton->setEnabled(false);
}

bool TUndeleteForm::HasFlags() const { return DeleteList->count() > 0; }

void TUndeleteForm::DeleteListClick() {
  RestoreButton->setEnabled(!DeleteList->selectedItems().isEmpty());
}

void TUndeleteForm::RestoreButtonClick() {
  const QList<QListWidgetItem*> selected = DeleteList->selectedItems();
  if (!selected.isEmpty()) {
    TGData& browser = program_.browser();
    browser.RestoreListEntry(selected.front()->text());
    delete DeleteList->takeItem(DeleteList->row(selected.front()));
    DeleteList->clearSelection();
  }
  if (DeleteList->count() == 0) {
    TGData& browser = program_.browser();
    RestoreButton->setEnabled(false);
    browser.Undelete->setEnabled(false);
    browser.UndeleteButton->setEnabled(false);
    browser.UpdateButton->setEnabled(false);
  }
}

void TUndeleteForm::DoneButtonClick() {
  program_.browser().IndexBox->viewport()->update();
  done(QDialog::Accepted);
}

// Escape (there is no close box) does what Done does.
void TUndeleteForm::reject() { DoneButtonClick(); }
